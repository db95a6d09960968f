#pragma once

namespace tarv {

// Gives the memory of the program file's bytes from `begin` to `end` back to
// the system (whole pages within them); what is read there again afterwards
// comes back from the file.
void releaseProgramPages(const void* begin, const void* end);

} // namespace tarv
