// A stored record's text read into its record, as the store hands it over at a start: the key on the first line, the
// text after it. What reads at all must write back as it read, or the next start would read something else.
#include "Engine/Core/DataError.h"
#include "Scripts/Saves/Core/SavesKeys.h"
#include "Tests/Fuzz/FuzzGame.h"
#include "Tests/Fuzz/Records.h"

using namespace Tests::Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = Text(data, size);
    const size_t lineEnd = input.find('\n');
    if (lineEnd == std::string::npos || MakeRecord(std::string_view(input).substr(0, lineEnd)) == nullptr) {
        return 0;
    }
    return Run([&] {
        try {
            CheckRecordText(std::string_view(input).substr(0, lineEnd), std::string_view(input).substr(lineEnd + 1));
        } catch (const Engine::DataError&) {
            // Set aside by the store, which the slow target shows.
        }
    });
}
