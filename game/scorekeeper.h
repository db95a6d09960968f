#pragma once

namespace tarv {

// Offers a final score to the highscore list.
class ScoreKeeper {
public:
    virtual ~ScoreKeeper() = default;
    virtual void Checkscore(int points) = 0;
};

} // namespace tarv
