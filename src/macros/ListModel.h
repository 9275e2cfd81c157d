#pragma once
// A list of text lines with at most one selected line: what a list control on
// screen shows, kept without a display so the decisions about it can be tested.
// The window mirrors it line for line.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "macros/NameOrder.h"

namespace korvex {

class ListModel {
public:
    const std::vector<std::u16string>& lines() const { return m_lines; }
    const std::u16string& line(std::size_t i) const { return m_lines.at(i); }
    std::size_t size() const { return m_lines.size(); }
    bool empty() const { return m_lines.empty(); }

    std::optional<std::size_t> selection() const { return m_selection; }
    // Selecting past the end selects nothing.
    void select(std::optional<std::size_t> i) { m_selection = (i && *i < m_lines.size()) ? i : std::nullopt; }

    void clear() {
        m_lines.clear();
        m_selection.reset();
    }
    // Replaces every line; the selection stays on its index when that still exists.
    void setLines(std::vector<std::u16string> lines) {
        m_lines = std::move(lines);
        select(m_selection);
    }
    void append(std::u16string text) { m_lines.push_back(std::move(text)); }
    // Inserting or removing lines keeps the selection on the same line.
    void insert(std::size_t i, std::u16string text) {
        i = std::min(i, m_lines.size());
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(i), std::move(text));
        if (m_selection && *m_selection >= i) ++*m_selection;
    }
    // A sorted list puts a new line after the lines that sort equal to it.
    std::size_t insertSorted(std::u16string text) {
        auto at =
            std::upper_bound(m_lines.begin(), m_lines.end(), text,
                             [](const std::u16string& a, const std::u16string& b) { return nameLess(a, b); });
        const auto i = static_cast<std::size_t>(at - m_lines.begin());
        insert(i, std::move(text));
        return i;
    }
    // Removing the selected line leaves nothing selected.
    void remove(std::size_t i) {
        if (i >= m_lines.size()) return;
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(i));
        if (m_selection) {
            if (*m_selection == i)
                m_selection.reset();
            else if (*m_selection > i)
                --*m_selection;
        }
    }

private:
    std::vector<std::u16string> m_lines;
    std::optional<std::size_t> m_selection;
};

}  // namespace korvex
