// Export macro of the editor stand-in library.
#pragma once

#include <QtCore/qglobal.h>

#if defined(SELVANE_BUILD_EDITOR)
#define EDITOR_EXPORT Q_DECL_EXPORT
#else
#define EDITOR_EXPORT Q_DECL_IMPORT
#endif
