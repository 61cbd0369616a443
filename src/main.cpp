/*
 * Hands the command line to cli::run and returns its exit code.
 */
#include "cli/cli.hpp"

int main(int argc, char** argv) { return cli::run(argc, argv); }
