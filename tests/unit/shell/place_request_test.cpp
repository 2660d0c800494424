#include "shell/place_request.h"

#include <gtest/gtest.h>

namespace orvalen {
namespace {

using Change = std::optional<PlaceRequest::Change>;

bool Same(const Change& a, const Change& b) {
    return a.has_value() == b.has_value() && (!a || (a->moves == b->moves && a->resizes == b->resizes));
}

// One window's life: asked, moved by a drag, grown by the strip, put
// elsewhere by the window system, and made anew at another scale.
TEST(PlaceRequest, AsksOnlyWhenTheModelLeavesWhatWasAskedOrHeard) {
    PlaceRequest request;
    const struct {
        const char* what;
        std::optional<PixelPoint> heard;  // the window system's word before the ask
        bool forget;
        PixelRect asked;
        Change change;
    } steps[] = {
        {"the first place", std::nullopt, false, {353, 236, 283, 386}, PlaceRequest::Change{true, true}},
        {"the same again", std::nullopt, false, {353, 236, 283, 386}, std::nullopt},
        {"a drag", std::nullopt, false, {453, 286, 283, 386}, PlaceRequest::Change{true, false}},
        {"the strip", std::nullopt, false, {453, 286, 283, 407}, PlaceRequest::Change{false, true}},
        {"put elsewhere, model follows", PixelPoint{400, 0}, false, {400, 0, 283, 407}, std::nullopt},
        {"put elsewhere, model keeps its own",
         PixelPoint{410, 0},
         false,
         {453, 286, 283, 407},
         PlaceRequest::Change{true, false}},
        {"a new scale", std::nullopt, true, {453, 286, 283, 407}, PlaceRequest::Change{true, true}},
    };
    for (const auto& step : steps) {
        if (step.heard) request.Heard(*step.heard);
        if (step.forget) request.Forget();
        EXPECT_TRUE(Same(request.Ask(step.asked), step.change)) << step.what;
        EXPECT_EQ(request.Last(), step.asked) << step.what;
    }
}

// A move the window system leaves unanswered is told with the place asked.
TEST(PlaceRequest, AWordOfThePlaceKeepsWhatWasAsked) {
    PlaceRequest request;
    request.Heard({5, 5});
    EXPECT_FALSE(request.Last()) << "a word before any ask";
    EXPECT_TRUE(request.Ask({1, 1, 10, 10}));
    request.Heard({5, 5});
    EXPECT_EQ(request.Last(), (PixelRect{5, 5, 10, 10}));
    EXPECT_EQ(request.LastAsked(), (PixelRect{1, 1, 10, 10}));
}

// A window system that tells of a drag's moves late: only a place the
// window was asked to leave since counts as an echo, never the last one
// asked nor one it was never asked to take.
TEST(PlaceRequest, KnowsThePlacesItAskedForBeforeTheLast) {
    PlaceRequest request;
    request.Ask({100, 100, 283, 386});
    request.Ask({100, 100, 283, 407});  // the strip: no move
    request.Ask({110, 105, 283, 407});
    request.Ask({125, 115, 283, 407});
    const struct {
        const char* what;
        PixelPoint heard;
        bool earlier;
    } words[] = {
        {"the first place, left since", {100, 100}, true},
        {"a step of the drag", {110, 105}, true},
        {"the last place asked", {125, 115}, false},
        {"a place never asked", {0, 0}, false},
    };
    for (const auto& word : words) EXPECT_EQ(request.AskedBeforeTheLast(word.heard), word.earlier) << word.what;

    PlaceRequest longDrag;
    for (int x = 0; x <= 100; ++x) longDrag.Ask({x, 0, 10, 10});
    EXPECT_TRUE(longDrag.AskedBeforeTheLast({99, 0}));
    EXPECT_FALSE(longDrag.AskedBeforeTheLast({0, 0})) << "only the recent moves are kept";
}

}  // namespace
}  // namespace orvalen
