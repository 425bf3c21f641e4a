#pragma once

#include <optional>
#include <string>

namespace platform {

// The system clipboard, for text the player copies out of the game.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Puts `text` on the clipboard; false when the system refused it.
    virtual bool setText(const std::string& text) = 0;
    // The text on the clipboard, for a code the player pastes in; nothing where it cannot be read.
    virtual std::optional<std::string> paste() { return std::nullopt; }
};

// The clipboard of headless runs: it keeps what was copied last, so tests and the driver can read it and
// paste it back.
class RecordingClipboard : public Clipboard {
public:
    bool setText(const std::string& text) override {
        text_ = text;
        return true;
    }
    const std::string& text() const { return text_; }
    std::optional<std::string> paste() override { return text_; }

private:
    std::string text_;
};

}  // namespace platform
