#include "cli/cli.hpp"

namespace cli {

int run(int, char**) {
    return 0;
}

}  // namespace cli
