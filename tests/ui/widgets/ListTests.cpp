#include "support/UiFixture.h"
#include "ui/widgets/ComponentPool.h"
#include "ui/widgets/GridRowViewBase.h"
#include "ui/widgets/ListHeaders.h"
#include "ui/widgets/ScrollListComponents.h"
#include "ui/widgets/VerticalListContentPool.h"

namespace Tovrik {
namespace {

using Names = std::vector<std::string>;

/// A list 300 high, with 10 between rows and 20 above them.
class VirtualList : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        list = Template::FromText(
                   "VirtualList { width: 400; height: 300; spacing: 10; paddingTop: 20; paddingBottom: 0 }")
                   .Instantiate<VerticalListContentPool>();
        scroll = list->Require<ScrollView>();
        Register("Row", "Label { width: parent.width; height: 100 }");
    }

    void Register(const std::string& type, std::string_view qml, ElementSizing sizing = {})
    {
        list->RegisterChildType<Label>(
            type, Template::FromText(qml), sizing,
            [](const std::string& id, Label& view) { view.SetText(id); }, [this](Label&) { ++viewsMade; },
            [this](const std::string& id, int, Label&) { tops.push_back(id); });
    }

    void AddRows(int count)
    {
        for (int row = 0; row < count; ++row)
            list->AddChild(std::to_string(row), "Row", row == count - 1);
    }

    void ScrollTo(float offset)
    {
        scroll->SetOffset({0, offset});
        Step(2);
    }

    Names Shown() const
    {
        Names names;
        for (const Handle<SceneObject>& view : scroll->Content()->Children())
            if (view->IsActiveSelf())
                names.push_back(view->Require<Label>()->Text());
        return names;
    }

    float DistanceFromTop(std::string_view row) const
    {
        return list->Object().WorldRect().Top() - scroll->Content()->Find(row)->WorldRect().Top();
    }

    Handle<VerticalListContentPool> list;
    Handle<ScrollView> scroll;
    int viewsMade = 0;
    Names tops;
};

TEST_F(VirtualList, TenThousandRowsKeepOnlyTheVisibleOnesAlive)
{
    AddRows(10'000);
    EXPECT_EQ(viewsMade, 0);
    Step(3);
    EXPECT_EQ(Shown(), (Names{"0", "1", "2"}));

    for (int offset = 0; offset < 3000; offset += 70)
        ScrollTo(static_cast<float>(offset));
    list->JumpToIndex(9000);
    Step(2);
    EXPECT_EQ(Shown(), (Names{"9000", "9001", "9002"}));
    EXPECT_NEAR(DistanceFromTop("9001"), 110, 0.5);

    list->JumpToIndex(20'000);
    Step(2);
    EXPECT_EQ(Shown(), (Names{"9997", "9998", "9999"}));
    EXPECT_EQ(tops.back(), "9997");
    EXPECT_LE(viewsMade, 4);
}

TEST_F(VirtualList, InsertingAndRemovingMovesTheRowsBelow)
{
    AddRows(3);
    Step(3);
    list->InsertChild("new", "Row", 1);
    list->InsertChild("last", "Row", 99);
    EXPECT_EQ(Shown(), (Names{"0", "new", "1"}));
    EXPECT_EQ(DistanceFromTop("1"), 240);
    EXPECT_EQ(list->GetChildIndex("last"), 4);

    list->RemoveChild("0");
    EXPECT_EQ(Shown(), (Names{"new", "1", "2"}));
    EXPECT_EQ(tops, (Names{"0", "new"}));
    EXPECT_EQ(list->GetChildIndex("0"), -1);

    EXPECT_THROW(list->AddChild("1", "Row"), std::invalid_argument);
    EXPECT_THROW(list->AddChild("other", "Unknown"), std::invalid_argument);
    EXPECT_THROW(list->RemoveChild("0"), std::invalid_argument);
    EXPECT_THROW(Register("Row", "Label {}"), std::invalid_argument);
    EXPECT_EQ(scroll->Content()->Height(), 20 + 4 * 100 + 3 * 10 + 1);

    list->Clear();
    EXPECT_EQ(scroll->Content()->Height(), 21);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(scroll->Content()->Find("Row_FreeElement"));
    list->ClearAndReset();
    Step();
    EXPECT_TRUE(scroll->Content()->Children().empty());
    EXPECT_NO_THROW(Register("Row", "Label {}"));
}

TEST_F(VirtualList, ARowThatCoversTheWholeViewStays)
{
    Register("Tall", "Label { width: 100; height: 1000 }");
    list->AddChild("tall", "Tall");
    Step(3);
    ScrollTo(400);
    EXPECT_EQ(Shown(), Names{"tall"});
    EXPECT_EQ(Find("tall")->WorldRect().Center().X, list->Object().WorldRect().Center().X);
}

TEST_F(VirtualList, ContentExactlyAsHighAsTheViewStaysAtTheTop)
{
    Register("Exact", "Label { width: 100; height: 279 }");
    list->AddChild("only", "Exact");
    Step(3);
    list->JumpToIndex(0);
    Step(2);
    EXPECT_EQ(DistanceFromTop("only"), 20);
}

TEST_F(VirtualList, AnEarlyJumpIsMadeLaterWithoutItsOffset)
{
    AddRows(10);
    list->JumpToIndex(3, 0.1f);
    Step(4);
    EXPECT_NEAR(DistanceFromTop("3"), 0, 0.01);
}

TEST_F(VirtualList, DynamicRowsAreMeasuredOnceTheyAreFilled)
{
    Register("Text", "Label { width: 100; height: 10 * text.length }", {HeightSizingType::Dynamic, 15});
    list->AddChild("seventy", "Text");
    list->AddChild("below", "Row");
    EXPECT_EQ(scroll->Content()->Height(), 20 + 15 + 10 + 100 + 1);
    Step(6);
    EXPECT_EQ(DistanceFromTop("below"), 20 + 70 + 10);
    list->RemoveChild("seventy");
    EXPECT_EQ(scroll->Content()->Height(), 20 + 100 + 1);
}

using ScrollLists = UiFixture;

TEST_F(ScrollLists, APoolGoesRoundItsFreeViews)
{
    const Handle<SceneObject> parent = LoadText("Item {}");
    ComponentPool pool(Template::FromText("Item { width: 10; height: 10 }"), parent, {}, false);
    const std::vector views{pool.Get(), pool.Get(), pool.Get()};
    pool.Release(views[0]);
    pool.Release(views[1]);
    EXPECT_FALSE(RendererExtensions::IsVisibleFrom(*views[0]));
    EXPECT_EQ(pool.Get(), views[0]);
    EXPECT_TRUE(RendererExtensions::IsFullyVisibleFrom(*views[0]));
    EXPECT_THROW(pool.Release(parent), std::invalid_argument);
}

TEST_F(ScrollLists, RowsOutOfSightSwitchTheirContentOff)
{
    // The row lies from 500 to 1100 in the content, and the view is 300 high.
    const auto root = LoadText(R"(ScrollView { width: 300; height: 300
        Item { width: 300; height: 2000
            Item { y: 500; width: 300; height: 600
                Behaviour { type: "VertScrollListAutoVisElement"; property Item contentVisibilityContainer: plain }
                Behaviour { type: "ScrollListAutoVisElement"; property Item contentContainer: padded }
                Item { id: plain } Item { id: padded } } } })");
    Advance(0.1);
    EXPECT_FALSE(root->Find("plain")->IsActive());

    const std::tuple<float, bool, bool> cases[] = {
        {201, true, true}, {199, false, false}, {650, true, true}, {1080, true, false}, {1101, false, false}};
    for (const auto& [offset, plain, padded] : cases) {
        // The second move comes too soon for a check, and must be caught up with.
        for (const float to : {0.0f, offset}) {
            root->Require<ScrollView>()->SetOffset({0, to});
            Step();
        }
        Advance(0.1);
        EXPECT_EQ(root->Find("plain")->IsActive(), plain) << offset;
        EXPECT_EQ(root->Find("padded")->IsActive(), padded) << offset;
    }
}

TEST_F(ScrollLists, HeaderBarsNameTheSectionUnderThem)
{
    const auto root = LoadText(R"(Item {
        ScrollView { id: scroll; width: 300; height: 300
            Item { width: 300; height: 2000
                Label { id: a; y: 100; width: 300; height: 40; text: "A" }
                Label { id: b; y: 500; width: 300; height: 40; text: "B" } } }
        Label { id: fixed; width: 300; height: 30
            Behaviour { type: "ListSectionHeaderView"; property list<Item> subHeaders: [a, b]; property Item targetText: fixed } }
        Label { id: sticky; width: 300; height: 30
            Behaviour { type: "RichText_StickyHeaderView"; property list<Item> subHeaders: [a, b]; property Item targetText: sticky } } })");
    const auto titlesAt = [&](float offset) {
        root->Find("scroll")->Require<ScrollView>()->SetOffset({0, offset});
        Advance(0.1);
        std::string titles;
        for (const char* bar : {"fixed", "sticky"})
            titles += root->Find(bar)->IsActive() ? root->Find(bar)->Require<Label>()->Text() : "-";
        return titles;
    };
    EXPECT_EQ(titlesAt(0), "--");
    EXPECT_EQ(titlesAt(100), "A-");
    EXPECT_EQ(titlesAt(300), "AA");
    EXPECT_EQ(titlesAt(900), "BB");
    root->Find("fixed")->Require<ListSectionHeaderView>()->ResetSorting();
    EXPECT_EQ(titlesAt(900), "AB");
    EXPECT_EQ(titlesAt(0), "--");
}

TEST_F(ScrollLists, AGridRowHoldsAsManyElementsAsFit)
{
    const auto holder = LoadText("Item { width: 500; height: 500 }");
    const Template element = Template::FromText("Label { width: 150; height: 80 }");
    for (const auto& [spacing, count, width] : {std::tuple{20.0f, 3, 490.0f}, {30.0f, 2, 330.0f}}) {
        const auto row = LoadText("Item { width: 1; height: 1 }")->Add<GridRowViewBase<Label>>();
        EXPECT_THROW(row->Init(element, holder, spacing, 501), SceneError);
        row->Init(element, holder, spacing);
        ASSERT_EQ(row->NumElements(), count);
        EXPECT_EQ(row->Object().Size(), (Vector2{width, 80}));
        const Rect last = row->ElementViews().back()->Object().WorldRect();
        EXPECT_NEAR(last.Right(), row->Object().WorldRect().Right(), 0.01);
        EXPECT_NEAR(last.Top(), row->Object().WorldRect().Top(), 0.01);
    }
}

TEST_F(ScrollLists, SmallHelpersDoTheirJobs)
{
    AddStrings("test.header = Capsules");
    const auto root = LoadText(R"(Item {
        ScrollView { id: scroll; width: 300; height: 300
            Behaviour { type: "ScrollRectPlatformTweaked"; property bool inertiaMobile: false }
            Item { width: 300; height: 900
                Label { id: lbl_Title; Behaviour { type: "ListHeader"; property string localizationToken: "test.header" } } } }
        ScrollBar { id: bar; view: scroll; height: 400; Behaviour { type: "ScrollbarInitialSize"; property real initialSize: 0.5 } }
        Item { id: half; x: -50; y: 400; width: 100; height: 100 } })");
    Step();
    EXPECT_EQ(TextOf("lbl_Title"), "Capsules");
    EXPECT_FALSE(Find("scroll")->Property("inertia").As<bool>());
    EXPECT_EQ(Find("bar")->Children().front()->Height(), 200);
    EXPECT_EQ(RendererExtensions::CountCornersVisibleFrom(*root->Find("half")), 2);
}

} // namespace
} // namespace Tovrik
