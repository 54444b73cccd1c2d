#include "support/EngineFixture.h"

#include "engine/Screen.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << arg.X << ", " << arg.Y;
    return (arg - Vector2{static_cast<float>(x), static_cast<float>(y)}).Length() < 0.01f;
}

using Boxes = EngineFixture;

TEST_F(Boxes, TheWorldIsCentredAndGrowsUpwards)
{
    const auto box = LoadText("Item { Item { id: box; width: 100; height: 50 } }")->Find("box");
    EXPECT_THAT(box->Position(), IsAt(-325, 642));
    EXPECT_THAT(box->WorldCorners()[0], IsAt(-375, 617));
    EXPECT_THAT(Screen::WorldToPixels(box->WorldCorners()[1]), IsAt(0, 1334));

    box->SetPivot({0, 0});
    EXPECT_THAT(box->Position(), IsAt(-375, 617));
    box->SetPosition({10, 20});
    box->SetScale({2, 1});
    box->SetRotation(90);
    EXPECT_THAT(box->WorldCorners()[3], IsAt(10, 220));
    EXPECT_THAT(box->ToLocal({10, 220}), IsAt(100, 0));
}

TEST_F(Boxes, FractionalAnchorsTakeOverFromTheTemplateAndFollowTheParent)
{
    const auto root = LoadText(R"(Item { Item { id: frame; anchors.centerIn: parent; width: 400; height: 200
        Item { id: sheet; anchors.fill: parent; anchors.margins: 10 } } })");
    const auto sheet = root->Find("sheet");
    EXPECT_THAT(sheet->AnchorMax(), IsAt(1, 1));
    EXPECT_THAT(sheet->OffsetMin(), IsAt(10, 10));

    sheet->SetAnchorMin({0, -1});
    sheet->SetAnchorMax({1, 0});
    EXPECT_EQ(sheet->WorldRect(), (Rect{-190, -290, 380, 180}));
    root->Find("frame")->SetSize({600, 100});
    EXPECT_EQ(sheet->WorldRect(), (Rect{-290, -140, 580, 80}));
}

TEST_F(Boxes, ALayoutKeepsPlacingWhatCodeMovesResizesAndReorders)
{
    const auto column = LoadText(R"(Item { ColumnLayout { id: column; spacing: 0
        Item { id: a; implicitWidth: 100; implicitHeight: 100 }
        Item { id: b; implicitWidth: 100; implicitHeight: 100 } } })")
                            ->Find("column");
    const auto a = column->Find("a");
    const auto b = column->Find("b");
    b->SetLocalPosition(b->LocalPosition() + Vector2{30, 0});
    a->SetHeight(200);
    Step();
    EXPECT_THAT(b->Position(), IsAt(-295, 417));

    b->SetAsFirstSibling();
    column->RebuildLayout();
    EXPECT_THAT(b->Position(), IsAt(-295, 617));
    EXPECT_EQ(a->SiblingIndex(), 1);

    column->DestroyChildren();
    EXPECT_TRUE(column->Children().empty());
}

TEST_F(Boxes, ReparentingKeepsThePlaceInTheWorldOrAmongTheAnchors)
{
    const auto root = LoadText(R"(Item {
        Item { id: from; width: 200; height: 200
            Item { id: fills; anchors.fill: parent }
            Item { id: free; x: 110; y: 90; width: 20; height: 20 } }
        Item { id: to; anchors.centerIn: parent; width: 50; height: 50 } })");
    const auto fills = root->Find("fills");
    const auto free = root->Find("free");
    const Rect before = fills->WorldRect();
    fills->SetParent(root->Find("to"), true);
    free->SetParent(root->Find("to"));
    root->Find("from")->DestroyNow();
    Step();
    EXPECT_EQ(fills->WorldRect(), before);
    EXPECT_THAT(free->Position(), IsAt(20, 0));
    EXPECT_THROW(root->SetParent(free), SceneError);
}

TEST_F(Boxes, ASortedObjectRisesAboveOtherRootsAndStillBelongsToItsParent)
{
    const auto root = LoadText(R"(Item { ColumnLayout { id: column; spacing: 0
        Item { id: first; implicitWidth: 100; implicitHeight: 100 }
        Item { id: button; property bool blocksInput: true; Layout.fillWidth: true; Layout.preferredHeight: 80 }
        Item { id: last; implicitWidth: 100; implicitHeight: 100 } } })");
    const auto tint = LoadText("Item { property int sortingOrder: 20; property bool blocksInput: true }");
    const auto button = root->Find("button");
    const Vector2 last = root->Find("last")->Position();
    EXPECT_EQ(Input::ObjectAt(button->Position()), tint);

    button->SetSortingOrder(21);
    Step();
    EXPECT_EQ(Input::ObjectAt(button->Position()), button);
    EXPECT_EQ(root->Find("last")->Position(), last);
    EXPECT_EQ(button->Path(), "Inline/column/button");
    EXPECT_EQ(button->SiblingIndex(), 1);

    root->Find("first")->SetActive(false);
    root->SetDisplacement({100, 0});
    Step();
    EXPECT_THAT(button->Position(), IsAt(-225, 627));
    EXPECT_EQ(Input::ObjectAt({-225, 627}), button);
    root->SetActive(false);
    EXPECT_FALSE(button->IsActive());
    root->SetActive(true);

    button->ClearSortingOrder();
    Step();
    EXPECT_EQ(Input::ObjectAt(button->Position()), tint);
    EXPECT_THAT(button->Position(), IsAt(-225, 627));

    button->SetSortingOrder(21);
    root->Destroy();
    Step(2);
    EXPECT_FALSE(button);
}

} // namespace
} // namespace Tovrik
