#pragma once

namespace tarv {

enum class Difficulty { Leicht, Mittel, Schwer };

// What a difficulty means for a round.
struct DifficultyRules {
    int movesPerRound;
    int basePoints;
    int bonusStep;
};

constexpr DifficultyRules rulesFor(Difficulty d)
{
    switch (d) {
    case Difficulty::Mittel:
        return {25, 250, 50};
    case Difficulty::Schwer:
        return {20, 500, 100};
    case Difficulty::Leicht:
        break;
    }
    return {30, 100, 20};
}

} // namespace tarv
