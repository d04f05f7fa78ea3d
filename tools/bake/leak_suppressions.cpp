// The drawing libraries keep caches until the process ends. The leak checker looks these up by name.

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libcairo\nleak:libfontconfig\nleak:libglib-2.0\nleak:libgobject-2.0\nleak:libpango\n"
         "leak:libpixman\nleak:librsvg\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
