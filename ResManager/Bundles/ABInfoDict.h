#pragma once
#include <string>

#include "ResManager/Bundles/ABInfo.h"
#include "ResManager/Bundles/OrderedNameMap.h"
#include "ResManager/Util/StringCompareIgnoreCase.h"

namespace ResModule {

// The launcher's and the server's bundle lists compare names exactly.
using ABInfoDict = OrderedNameMap<ABInfo>;
// The resource manager's copy ignores case.
using ABInfoDictIgnoreCase = OrderedNameMap<ABInfo, StringCompareIgnoreCase, StringCompareIgnoreCase>;

}  // namespace ResModule
