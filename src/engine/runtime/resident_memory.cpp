/*
 * Takes the second field of /proc/self/statm, a count of pages, and scales it by the page size in
 * kilobytes.
 */
#include "engine/runtime/resident_memory.h"

#include <unistd.h>

#include <fstream>

namespace hf {

long resident_kilobytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  if (!(statm >> size >> resident)) return 0;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace hf
