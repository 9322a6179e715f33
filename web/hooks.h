#pragma once

namespace wr {

class Driver;

// Hands the frame loop to the browser, which runs one frame of `driver` each time it draws the
// page, and answers the page's calls (its back button, the test's questions) through it.
// Does not return: the page lives on after main.
[[noreturn]] void RunInBrowser(Driver& driver);

}  // namespace wr
