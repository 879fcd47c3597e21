// Bakes the recipes of assets/Sounds and assets/Music into WAV files: novaquill-sound ASSETS-FOLDER OUTPUT-FOLDER

#include "engine/core/Log.h"
#include "sound/Synthesizer.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

template <class T>
T ReadYaml(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    T value;
    Engine::ReadValue(Engine::Data::FromYaml(text.str(), file.string()), value, {.isAsset = true});
    return value;
}

void WriteWave(const fs::path& file, const Samples& samples) {
    // Two channels of two bytes each.
    constexpr int FrameSize = 4;
    std::string bytes;
    // Writes the lowest byte first, as WAV requires: 44100, which is 0xAC44, goes out in four
    // bytes as 44 AC 00 00.
    const auto put = [&bytes](std::size_t value, int size) {
        for (int byte = 0; byte < size; ++byte) {
            bytes += static_cast<char>(value >> (8 * byte));
        }
    };
    bytes += "RIFF";
    // Counts the bytes after this field: 4 for "WAVE", 24 for the format chunk, 8 for the head of
    // the data chunk, and then the samples.
    put(36 + samples.size() * FrameSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4); // the size of this chunk
    put(1, 2);  // plain samples
    put(2, 2);  // channels
    put(SampleRate, 4);
    put(std::size_t{SampleRate} * FrameSize, 4);
    put(FrameSize, 2);
    put(16, 2); // bits
    bytes += "data";
    put(samples.size() * FrameSize, 4);
    for (const Engine::Vec2& sample : samples) {
        // A negative value wraps round when cast, and its two low bytes are the signed 16-bit
        // form: -1 becomes FF FF. Samples have to lie within -1 to 1, since higher bits are
        // dropped.
        put(static_cast<std::size_t>(std::lround(sample.x * 32767)), 2);
        put(static_cast<std::size_t>(std::lround(sample.y * 32767)), 2);
    }
    // Flushing inside the condition brings a failed write to light here, before the stream closes
    // unnoticed.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error(file.string() + " cannot be written");
    }
}

void Bake(const Recipe& recipe, const Instruments& instruments, const std::string& path) {
    if (recipe.variants.empty()) {
        WriteWave(path + ".wav", Synthesize(recipe, instruments, 0));
    }
    // Numbers start at 1, and a recipe with variants gets no file under its plain name.
    for (int number = 0; const float transpose : recipe.variants) {
        WriteWave(fmt::format("{}{}.wav", path, ++number), Synthesize(recipe, instruments, transpose));
    }
}

void BakeAll(const fs::path& assets, const fs::path& output) {
    const auto instruments = ReadYaml<Instruments>(assets / "Instruments.yaml");
    for (const char* folder : {"Sounds", "Music"}) {
        fs::create_directories(output / folder);
        for (const auto& file : fs::directory_iterator(assets / folder)) {
            for (const auto& [name, recipe] : ReadYaml<std::map<std::string, Recipe>>(file)) {
                // Each recipe has a guard of its own, which carries the recipe's name.
                Engine::Guard(name, [&] { Bake(recipe, instruments, output / folder / name); });
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: novaquill-sound ASSETS-FOLDER OUTPUT-FOLDER\n");
        return EXIT_FAILURE;
    }
    int status = EXIT_SUCCESS;
    // Has to be added before the baking starts, so that a message logged on the way turns the exit
    // status into a failure.
    Engine::Log::OnMessage().Add(&Engine::Process(), [&status] { status = EXIT_FAILURE; });
    Engine::Guard("baking sounds", [&] { BakeAll(argv[1], argv[2]); });
    return status;
}
