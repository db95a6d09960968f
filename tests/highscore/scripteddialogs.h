/*
 * Replaces the player in tests: answers are queued up front and handed out one per call, while the
 * proposals and questions received are kept for checking. Names and confirmations have separate
 * queues, so their order relative to each other is not checked.
 */
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "highscore/namedialogs.h"

namespace tarv::test {

// Plays back the player's answers and records what was asked.
class ScriptedDialogs : public NameDialogs {
public:
    ScriptedDialogs(std::deque<std::optional<std::string>> names, std::deque<bool> confirmations)
        : names_(std::move(names)), confirmations_(std::move(confirmations))
    {
    }

    std::optional<std::string> askName(const std::string& proposal) override
    {
        proposals.push_back(proposal);
        // A question beyond the script throws, which keeps a loop that asks again from running
        // forever. The proposal has been recorded by then.
        if (names_.empty())
            throw std::logic_error("no scripted name left");
        // An empty optional in the queue plays a player who leaves the dialog without a name.
        auto answer = names_.front();
        names_.pop_front();
        return answer;
    }

    bool confirm(const std::string& text) override
    {
        questions.push_back(text);
        if (confirmations_.empty())
            throw std::logic_error("no scripted confirmation left");
        const bool answer = confirmations_.front();
        confirmations_.pop_front();
        return answer;
    }

    std::vector<std::string> proposals;
    std::vector<std::string> questions;

private:
    std::deque<std::optional<std::string>> names_;
    std::deque<bool> confirmations_;
};

} // namespace tarv::test
