// UIPageItem: one page of a UIPageView; subclasses react to being selected, unselected or tapped again.
#pragma once

#include "platform/view/component.hpp"

namespace GameFrame::UIs {

class UIPageItem : public zs::platform::Component {
public:
    UIPageItem() = default;
    UIPageItem(const UIPageItem& other) = default;

    virtual void OnSelect() {}
    virtual void UnSelect() {}
    virtual void JoinClick() {}
};

}  // namespace GameFrame::UIs
