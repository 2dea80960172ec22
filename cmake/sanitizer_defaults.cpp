// Linked into every program of the sanitizer build. The leak checker reads this list at exit:
// fontconfig's and D-Bus's process-wide caches and UBSan's own type tables are kept for the
// whole process by those libraries, not lost by the game.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n"
         "leak:libubsan.so\n";
}
