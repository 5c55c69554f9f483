#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResManager/Config/ResConfig.h"
#include "ResManager/Formats/StringHash.h"
#include "tests/resmodule/ResConfigFixture.h"

using ResModule::EncryptMode;
using ResModule::ResConfig;
using ResModule::StringHash;

namespace {

class BundleFormsTest : public ResConfigFixture {};

TEST_F(BundleFormsTest, FormOfEachBundleName) {
    struct Case {
        const char* name;
        bool listed;  // settings list AOTGenericAssembly_1 in mixBundles
        EncryptMode mode;
    };
    const Case cases[] = {
        {"HotUpdateAssembly0", false, EncryptMode::Mix},
        {"hotupdateassembly_ui", false, EncryptMode::Mix},
        {"AOTGenericAssembly", false, EncryptMode::Mix},
        {"aotgenericassembly", false, EncryptMode::Mix},
        {"AOTGenericAssembly_1", false, EncryptMode::Offset},
        {"AOTGenericAssembly_1", true, EncryptMode::Mix},
        {"aotgenericassembly_1", true, EncryptMode::Offset},  // the list compares exactly
        {"ui/main", true, EncryptMode::Offset},
        {"HotUpdate", false, EncryptMode::Offset},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.listed ? " listed" : ""));
        auto settings = DefaultSettings();
        if (c.listed) settings["mixBundles"] = {"AOTGenericAssembly_1"};
        WriteSettings(settings);
        EXPECT_EQ(ResConfig::EncryptModeForAB(c.name), c.mode);
    }
}

TEST_F(BundleFormsTest, ParametersComeFromTheNameAsGivenAndThePasswordHash) {
    WriteSettings(DefaultSettings());
    const auto config = ResConfig::GetInstance();
    const auto pw = static_cast<uint32_t>(StringHash::Of("secret"));
    for (const std::string name : {"ui/main", "UI/Main", "HotUpdateAssembly0", "a", ""}) {
        SCOPED_TRACE(name);
        const auto mixed = static_cast<uint32_t>(StringHash::Of(name)) ^ pw;
        EXPECT_EQ(config->OffsetForAB(name), static_cast<int>(mixed & 63));
        EXPECT_EQ(config->MixCodeForAB(name), static_cast<uint8_t>(mixed & 255));
    }
    // Another letter case of the name gives other parameters.
    EXPECT_NE(config->MixCodeForAB("ui/main"), config->MixCodeForAB("UI/Main"));

    ResConfig other;
    other.SetPassword("another");
    EXPECT_NE(other.MixCodeForAB("ui/main"), config->MixCodeForAB("ui/main"));
}

}  // namespace
