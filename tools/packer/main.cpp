#include <iostream>

#include "tools/packer/PackerCli.h"

int main(int argc, char** argv) { return packer::PackerCli::Run(argc, argv, std::cout, std::cerr); }
