#pragma once
// Writers that share one file, each a process of its own, all at once, for
// the tests of what they leave in it.
#include <cstddef>
#include <functional>
#include <string>

struct SharedWrites {
    int writers;
    int writes;
    std::size_t filler; // bytes of filler in each text, to make each write last

    // The text writer w writes as its write i.
    std::string Text(int writer, int write) const;
    // Runs the writers: write(writer, i) makes write i of that writer and
    // says whether it went as it should. The number of writes that did not.
    int Run(const std::function<bool(int writer, int write)>& write) const;
    // Whether contents is a whole text that some writer wrote (with lastOnly,
    // the text of some writer's last write).
    bool HeldBy(const std::string& contents, bool lastOnly) const;
};
