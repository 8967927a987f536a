// How a library editor hands its working copy back to the object in the library: the same for
// components and packages, whose assignment copies everything but the editor's marks.
#pragma once

// Writes the working copy into the edited object (null: nothing), keeping its open and active marks.
template <class T>
void WriteWorkingCopy(T* edited, T const& working)
{
    if (!edited)
        return;
    const bool wasActive = edited->active;
    *edited = working;
    edited->SetOpen(true);
    edited->SetActive(wasActive);
    edited->UpdateStatus();
}

// Frees the working copy and clears the open mark of the edited object that is still alive.
template <class T, class Guard>
void ReleaseWorkingCopy(Guard const& edited, T*& working)
{
    delete working;
    working = nullptr;
    if (edited)
        edited->SetOpen(false);
}
