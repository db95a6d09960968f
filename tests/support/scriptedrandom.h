#pragma once

// Deals on demand: the draws that make the game deal a chosen board.

#include <stdexcept>
#include <vector>

#include "game/random.h"

namespace tarv::test {

// Hands out a fixed list of draws and fails loudly when it runs dry.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> draws) : draws_(std::move(draws)) {}
    int draw(int n) override
    {
        if (next_ >= draws_.size())
            throw std::logic_error("scripted draws exhausted");
        const int v = draws_[next_++];
        if (v < 0 || v >= n)
            throw std::logic_error("scripted draw out of range");
        return v;
    }
    std::size_t used() const { return next_; }
    void append(const std::vector<int>& more) { draws_.insert(draws_.end(), more.begin(), more.end()); }

private:
    std::vector<int> draws_;
    std::size_t next_ = 0;
};

// The draws that deal exactly `board` under `targets` (no rejected draws).
inline std::vector<int> drawsFor(const Targets& targets, const Cells& board)
{
    std::vector<int> draws;
    for (PieceColor c : targets)
        draws.push_back(c - 1);
    for (PieceColor c : targets)
        for (int n = 1; n <= CellCount; ++n)
            if (board[n] == c)
                draws.push_back(n - 1);
    return draws;
}

} // namespace tarv::test
