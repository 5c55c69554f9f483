// Build step of the demo content: writes one supplementary-metadata image.
//   demo_metadata_image <output> <assembly name> <payload text>
#include <fstream>
#include <iostream>

#include "engine/hotcode/MetadataImage.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: demo_metadata_image <output> <assembly name> <payload text>\n";
        return 2;
    }
    const auto image = engine::MetadataImage::Build(argv[2], std::string(argv[3]));
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    out.close();
    if (!out) {
        std::cerr << "demo_metadata_image: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
