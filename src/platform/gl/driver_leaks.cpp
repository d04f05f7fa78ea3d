// Under the address sanitizer, the GL driver's own allocations would be reported as leaks of ours. The driver
// keeps caches until the process ends, and EGL unloads it when the last context goes, after which the leak
// checker can no longer name it. So whatever EGL loaded stays loaded, and the driver is left out of the
// report, as is the system bus library that the window system brings, which keeps a buffer to the end.

#include "platform/gl/gl_context.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

void KeepDriverLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && *info->dlpi_name)
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libEGL_mesa\nleak:libglapi\nleak:libGLdispatch\nleak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#else

void KeepDriverLoaded() {}

#endif
