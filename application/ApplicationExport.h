// Export macro of the application library.
#pragma once

#include <QtCore/qglobal.h>

#if defined(SELVANE_BUILD_APPLICATION)
#define APPLICATION_EXPORT Q_DECL_EXPORT
#else
#define APPLICATION_EXPORT Q_DECL_IMPORT
#endif
