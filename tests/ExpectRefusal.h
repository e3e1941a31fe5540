#pragma once

// The engines refuse input the window never hands them with
// std::invalid_argument, and the message is what a developer reads when such
// input gets through after all: it has to name what was refused, or the
// report says nothing about where to look.
//
//     EXPECT_TRUE(RefusedNaming([&] { e.SetStartPosition("AB"); }, "\"AB\""));

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>

// Runs action and succeeds when it throws std::invalid_argument whose
// message contains named; says what happened instead otherwise.
template <class Action>
testing::AssertionResult RefusedNaming(Action&& action, const std::string& named)
{
    try {
        action();
    } catch (const std::invalid_argument& refusal) {
        const std::string message = refusal.what();
        if (message.find(named) != std::string::npos)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "refused with \"" << message << "\", which does not name " << named;
    } catch (const std::exception& other) {
        return testing::AssertionFailure() << "threw another kind of exception: \"" << other.what() << "\"";
    }
    return testing::AssertionFailure() << "was not refused (expected a message naming " << named << ")";
}
