// A layer file that reaches into another layer by a relative path.
#include "../../ResManager/Manager/ResManager.h"
