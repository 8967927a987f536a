// Placeholder for a library whose classes arrive in a later step.
