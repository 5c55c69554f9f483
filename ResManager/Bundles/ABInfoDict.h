#pragma once
#include <functional>
#include <memory_resource>
#include <string>
#include <string_view>

#include "ResManager/Bundles/ABInfo.h"
#include "ResManager/Bundles/OrderedNameMap.h"
#include "ResManager/Util/StringCompareIgnoreCase.h"

namespace ResModule {

// A bundle list changes little once read (an entry replaced per download, a few
// removed), so its texts go into a monotonic buffer, freed at once with the list.
using ABInfoMemory = std::pmr::monotonic_buffer_resource;
// The launcher's and the server's bundle lists compare names exactly.
using ABInfoDict = OrderedNameMap<ABInfo, std::hash<std::string_view>, std::equal_to<std::string_view>, ABInfoMemory>;
// The resource manager's copy ignores case.
using ABInfoDictIgnoreCase = OrderedNameMap<ABInfo, StringCompareIgnoreCase, StringCompareIgnoreCase, ABInfoMemory>;

}  // namespace ResModule
