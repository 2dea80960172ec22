#pragma once
// How much of the process is in memory now (its resident set), in kilobytes; 0 where the
// system does not say (no /proc).
namespace hf {

long resident_kilobytes();

}  // namespace hf
