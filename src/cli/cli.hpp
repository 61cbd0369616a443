#pragma once

namespace cli {

// The whole command line: plays, or runs headless, records, replays, dumps; the exit code.
int run(int argc, char** argv);

}  // namespace cli
