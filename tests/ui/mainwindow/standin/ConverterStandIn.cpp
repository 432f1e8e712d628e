// The pattern converter's stand-in: "-i <source> -o <output folder>". It writes
// "<output folder>/<source's base name>.pacx" with the source's bytes, and "<base name>.args" with
// each argument it was given on a line of its own. A source whose first line is "exit N" makes it
// write the file and end with the exit code N; one whose first line is "nothing" makes it write
// nothing and end with 0.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() != 4 || args[0] != "-i" || args[2] != "-o")
        return 64;
    const std::filesystem::path source(args[1]);
    const std::filesystem::path folder(args[3]);
    std::ifstream in(source, std::ios::binary);
    if (!in)
        return 66;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string firstLine = bytes.substr(0, bytes.find('\n'));
    std::string base = source.filename().string();
    if (const auto dot = base.rfind('.'); dot != std::string::npos && dot > 0)
        base.erase(dot);
    std::ofstream log(folder / (base + ".args"));
    for (const std::string& arg : args)
        log << arg << '\n';
    if (firstLine == "nothing")
        return 0;
    std::ofstream(folder / (base + ".pacx"), std::ios::binary) << bytes;
    if (firstLine.rfind("exit ", 0) == 0)
        return std::stoi(firstLine.substr(5));
    return 0;
}
