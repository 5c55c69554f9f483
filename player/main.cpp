/*
 * Passes the arguments and standard streams on; the result of Run becomes the exit status.
 */
#include <iostream>

#include "player/PlayerCli.h"

int main(int argc, char** argv) { return gameplayer::PlayerCli::Run(argc, argv, std::cout, std::cerr); }
