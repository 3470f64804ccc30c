// MessageBox: the app's one modal dialog: a card with a title, a text and one button (notice) or two (question).
//
//   MessageBox                 - the screen class of "Scenes/MessageBox.prefab"
//     kTemplate                - that template's asset name
//     Show                     - pops the dialog up with DownFadeInEffect (null when the template is missing)
//     OnStart(title_key, content_key, ok_button_key, action)            - the notice form
//     OnNotice(title_key, content, ok_button_key, action)               - the notice form with a text made by the caller
//     OnStart(title_key, content, ok_button_key, cancle_button_key, action) - the question form
//
// The caller's action runs first, then the dialog closes with DownFadeOutEffect. The back key presses
// OK in the notice form and Cancel in the question form, while the dialog is the settled top screen.
// Template: Root/"Back" (the card) with "Title", "Content" and "ButtonArea" holding "OK" and "Cancel",
// each with a "Text" and a button element "Image".
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "scenes/base_scene.hpp"

namespace Zelto::Sudoku {

class MessageBox : public GameFrame::Scenes::BaseScene {
public:
    static constexpr std::string_view kTemplate = "Scenes/MessageBox.prefab";

    MessageBox() = default;
    MessageBox(const MessageBox& other) : BaseScene(other) {}

    static MessageBox* Show();

    MessageBox& OnStart(std::string_view title_key, std::string_view content_key, std::string_view ok_button_key,
                        std::function<void()> action = {});
    MessageBox& OnStart(std::string_view title_key, const std::string& content, std::string_view ok_button_key,
                        std::string_view cancle_button_key, std::function<void(bool)> action);
    MessageBox& OnNotice(std::string_view title_key, const std::string& content, std::string_view ok_button_key,
                         std::function<void()> action = {});

private:
    zs::platform::Element& Card() const;
    void Bind(std::string_view title_key, const std::string& content);
    // Wires a button "ButtonArea/<name>": its label, its colours and its only listener; the listener.
    std::function<void()> WireButton(std::string_view name, std::string_view label_key, bool primary,
                                     std::function<void()> answer);
    void CloseSelf();
    bool answered_ = false;
};

}  // namespace Zelto::Sudoku
