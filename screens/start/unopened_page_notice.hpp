// Tells the player when a web page the game meant to open (privacy, rating, store) did not open:
// no browser at all, or one that will not run for this user. Without it the tap seems to do nothing.
//
//   UnopenedPageNotice - the component on the application's element that asks, each frame, for the
//                        pages that did not open and shows one notice naming the page's address
#pragma once

#include "core/delay_behaviour.hpp"

namespace Zelto::Sudoku {

class UnopenedPageNotice : public GameFrame::Base::DelayBehaviour {
public:
    UnopenedPageNotice() = default;
    UnopenedPageNotice(const UnopenedPageNotice& other) = default;

protected:
    void Update(float deltaTime) override;
};

}  // namespace Zelto::Sudoku
