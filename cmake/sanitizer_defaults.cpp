// Linked into every program of the sanitizer build. The leak checker reads this list at exit:
// fontconfig's and D-Bus's process-wide caches and UBSan's own type tables are kept for the
// whole process by those libraries, not lost by the game.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n"
         "leak:libubsan.so\n";
}

// Those known leaks are not news: a run's output (which tests compare) stays the game's own.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
