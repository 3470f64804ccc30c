// The calendar's colours. The rings are an accent disc under a smaller one, so a chosen day differs
// from an open one by its shape and not only by its shade.
#include "screens/home/challenge_paint.hpp"

#include "gameui/theme_palette.hpp"
#include "platform/view/graphic.hpp"
#include "screens/home/palette_paint.hpp"

namespace Zelto::Sudoku {

namespace {

constexpr PaintSlot kCell[] = {
    {"FinishCurrent", PartPoint::SmallButtonColor}, {"FinishCurrent/Inner", PartPoint::BackColor},
    {"Current", PartPoint::SmallButtonColor},       {"Current/Inner", PartPoint::HomeChallenge},
    {"NotFinish", PartPoint::HomeChallenge},        {"CurrentText", PartPoint::ChallengeLabel},
    {"Today", PartPoint::SmallButtonColor},
};

constexpr PaintSlot kTrophy[] = {{"", PartPoint::SmallButtonColor}, {"Icon", PartPoint::BackColor}};

// The decoration stays in the background: a faint accent.
constexpr float kDecorationAlpha = 0.18F;

}  // namespace

void PaintDayCell(const zs::platform::Element& cell)
{
    PaintAll(cell, kCell);
    if (const zs::platform::Element* finish = cell.Find("Finish")) {
        PaintTrophy(*finish);
    }
}

void PaintTrophy(const zs::platform::Element& trophy) { PaintAll(trophy, kTrophy); }

void PaintDecoration(const zs::platform::Element& decoration)
{
    for (std::size_t k = 0; k < decoration.ChildCount(); ++k) {
        if (auto* g = decoration.Child(k)->GetComponent<zs::platform::Graphic>()) {
            zs::platform::Color c = GetColor(PartPoint::SmallButtonColor);
            c.a = kDecorationAlpha;
            g->SetColor(c);
        }
    }
}

}  // namespace Zelto::Sudoku
