// An angle include that climbs out of the layer.
#include <../elsewhere/Other.h>
