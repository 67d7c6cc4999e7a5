#pragma once
// The check of a window's named controls against a table of its design.

#include <optional>
#include <span>

#include <gtest/gtest.h>

#include "frame/form/form.h"

namespace mstest {

struct ControlSpec {
    const char* name;
    frame::Kind kind;
    const char* text;                  // caption or text
    bool visible;
    std::optional<bool> enabled = {};  // left unchecked when not given
};

// Each listed control must exist with its kind, text and state. A missing control is a
// fatal failure: wrap the call in ASSERT_NO_FATAL_FAILURE to stop the test there.
inline void expectControls(const frame::Form& w, std::span<const ControlSpec> expected) {
    for (const ControlSpec& c : expected) {
        const frame::Control* k = w.find(c.name);
        ASSERT_NE(k, nullptr) << c.name;
        EXPECT_EQ(k->name, c.name);
        EXPECT_EQ(k->kind, c.kind) << c.name;
        EXPECT_EQ(k->text, c.text) << c.name;
        EXPECT_EQ(k->visible, c.visible) << c.name;
        if (c.enabled) {
            EXPECT_EQ(k->enabled, *c.enabled) << c.name;
        }
    }
}

}  // namespace mstest
