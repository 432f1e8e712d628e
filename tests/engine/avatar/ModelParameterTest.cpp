#include "engine/avatar/ModelParameter.h"
#include "engine/avatar/AvatarRoot.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <functional>
#include <memory>

using namespace Velira;

namespace model_parameter_test {

// The eight values in member order, as the avatar file's record lists them.
QString Record(const ModelParameter& p)
{
    return QString::asprintf("ModelParameter: %f %d %d %d %d %d %d %d", p.GetScale(), int(p.IsAutoScale()),
                             p.GetXAxis(), p.GetYAxis(), p.GetZAxis(), int(p.IsInvertX()), int(p.IsInvertY()),
                             int(p.IsInvertZ()));
}

} // namespace model_parameter_test

using model_parameter_test::Record;

// A new parameter set reads 1.000000 0 0 1 2 0 0 0; an avatar root starts with the same.
TEST(ModelParameter, DefaultsInMemberOrder)
{
    const ModelParameter fresh;
    EXPECT_EQ(Record(fresh), QString("ModelParameter: 1.000000 0 0 1 2 0 0 0"));
    const AvatarRoot root("avatar");
    EXPECT_EQ(Record(root), Record(fresh));
}

// Each setter stores its value unchanged, out-of-range axes included, and touches no other value.
TEST(ModelParameter, EachSetterStoresItsOwnValueUnchecked)
{
    struct Case
    {
        const char* what;
        std::function<void(ModelParameter&)> set;
        const char* record;
    };
    const Case cases[] = {
        {"scale", [](ModelParameter& p) { p.SetScale(-2.5f); }, "ModelParameter: -2.500000 0 0 1 2 0 0 0"},
        {"auto scale", [](ModelParameter& p) { p.SetAutoScale(true); }, "ModelParameter: 1.000000 1 0 1 2 0 0 0"},
        {"X axis past Z", [](ModelParameter& p) { p.SetXAxis(7); }, "ModelParameter: 1.000000 0 7 1 2 0 0 0"},
        {"Y axis negative", [](ModelParameter& p) { p.SetYAxis(-1); }, "ModelParameter: 1.000000 0 0 -1 2 0 0 0"},
        {"Z axis", [](ModelParameter& p) { p.SetZAxis(0); }, "ModelParameter: 1.000000 0 0 1 0 0 0 0"},
        {"invert X", [](ModelParameter& p) { p.SetInvertX(true); }, "ModelParameter: 1.000000 0 0 1 2 1 0 0"},
        {"invert Y", [](ModelParameter& p) { p.SetInvertY(true); }, "ModelParameter: 1.000000 0 0 1 2 0 1 0"},
        {"invert Z", [](ModelParameter& p) { p.SetInvertZ(true); }, "ModelParameter: 1.000000 0 0 1 2 0 0 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModelParameter p;
        c.set(p);
        EXPECT_EQ(Record(p), QString(c.record));
    }
}

// An avatar root deleted through its model-parameter base goes as a whole.
TEST(ModelParameter, AvatarRootDeletedThroughItsParameterBase)
{
    std::unique_ptr<ModelParameter> p = std::make_unique<AvatarRoot>("avatar");
    p->SetScale(10.0f);
    EXPECT_FLOAT_EQ(dynamic_cast<AvatarRoot&>(*p).GetScale(), 10.0f);
    p.reset();
}
