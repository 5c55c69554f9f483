// A layer file whose relative includes stay in its layer.
#include "Beside.h"
#include "../Above.h"
// #include "../../Commented.h"
