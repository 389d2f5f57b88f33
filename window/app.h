// What the application as a whole needs before its first window, done once:
// by the program, the tests, the snapshot tool and the benchmarks alike.
#pragma once

namespace quendrix {

// Call right after constructing the QApplication.
void initApplication();

} // namespace quendrix
