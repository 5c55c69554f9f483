#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace gameplayer {

// The scenes that the player can open by name: the launcher scene and the publisher
// SDK's demo scene (scenes inside bundles come with their bundles).
class PlayerScenes {
public:
    // Registers them with the current player's scene catalog.
    static void Register();
    // Whether one of them has that name; makes a player of its own to find out.
    static bool Has(const std::string& name);
    // Prints their names, one a line, in name order; makes a player of its own.
    static void List(std::ostream& out);

private:
    static std::vector<std::string> Names();
};

}  // namespace gameplayer
