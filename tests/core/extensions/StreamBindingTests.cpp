#include "core/NumberFormat.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "runtime/Subject.h"
#include "support/EngineFixture.h"

namespace Tovrik {
namespace {

using StreamBindingTest = EngineFixture;

TEST_F(StreamBindingTest, StreamsFeedLabelsAndImages)
{
    LoadText("Item { Label { id: count } Label { id: amount } Image { id: bar } }");
    Handle<Label> count = Find("count")->Require<Label>();
    Handle<Label> amount = Find("amount")->Require<Label>();
    Handle<Image> bar = Find("bar")->Require<Image>();

    Subject<int> values;
    values.BindTo(count).AddTo(lifetime);
    values.Select(CurrencyString).BindTo(amount).AddTo(lifetime);
    values.Select([] { return 0.25f; }).BindTo(bar).AddTo(lifetime);
    values.OnNext(1'234'567);

    EXPECT_EQ(TextOf("count"), "1234567");
    EXPECT_EQ(TextOf("amount"), "1.23 M");
    EXPECT_EQ(bar->FillAmount(), 0.25f);
}

} // namespace
} // namespace Tovrik
