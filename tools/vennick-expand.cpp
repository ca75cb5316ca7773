/*
 * Runs RunExpand on the standard streams and exits with its code.
 */
#include "expand_cli.h"

int main(int argc, char **argv) { return RunExpand(argc, argv, stdin, stdout, stderr); }
