/*
 * Writes the match state and the toolkit's visible state as CSV. The header and the rows expand
 * the same field list, so the state columns stay aligned when a field is added, and overloads of
 * writeValue pick the format by field type. The columns around them are written by hand in both
 * functions and must keep the same order.
 */
#include "tools/replay_csv.h"

#include <type_traits>

namespace plumetta {

namespace {

void writeValue(std::FILE* out, int16_t v) { std::fprintf(out, "%d", v); }
// Nine significant digits identify a float exactly and seventeen a double, so two runs that differ
// in the last bit give different rows.
void writeValue(std::FILE* out, float v) { std::fprintf(out, "%.9g", static_cast<double>(v)); }
void writeValue(std::FILE* out, double v) { std::fprintf(out, "%.17g", v); }
void writeValue(std::FILE* out, const SingleOrDouble& v) { std::fprintf(out, "%.17g", v.value); }

// Captions may hold any text; quote them when they need it.
void writeText(std::FILE* out, const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) {
        std::fputs(text.c_str(), out);
        return;
    }
    std::fputc('"', out);
    for (char c : text) {
        // A quote inside a quoted field is doubled: a"b is written as "a""b".
        if (c == '"') std::fputc('"', out);
        std::fputc(c, out);
    }
    std::fputc('"', out);
}

// Matches the -1 and 0 of the state's Flag columns.
int flag(bool b) { return b ? -1 : 0; }

}  // namespace

void writeReplayHeader(std::FILE* out) {
    std::fputs("yield,tick", out);
#define PLUMETTA_HEADER(type, name) std::fputs("," #name, out);
    PLUMETTA_MATCH_STATE_FIELDS(PLUMETTA_HEADER)
#undef PLUMETTA_HEADER
    std::fputs(",Label1,Label2,Label3,Label4,play1,Timer1,Timer2,cues\n", out);
}

void writeReplayRow(std::FILE* out, const HeadlessToolkit& tk, const MatchState& s, size_t firstCue) {
    std::fprintf(out, "%ld,%ld", tk.yieldNumber(), tk.ticks());
#define PLUMETTA_ROW(type, name) \
    std::fputc(',', out);        \
    writeValue(out, s.name);
    PLUMETTA_MATCH_STATE_FIELDS(PLUMETTA_ROW)
#undef PLUMETTA_ROW
    std::fputc(',', out);
    writeText(out, tk.labelCaption(LabelId::Label1));
    std::fputc(',', out);
    writeText(out, tk.labelCaption(LabelId::Label2));
    std::fprintf(out, ",%d,%d,", flag(tk.labelEnabled(LabelId::Label3)), flag(tk.labelEnabled(LabelId::Label4)));
    writeText(out, tk.menuCaption(MenuItemId::play1));
    std::fprintf(out, ",%d,%d,", flag(tk.timerEnabled(TimerId::Timer1)), flag(tk.timerEnabled(TimerId::Timer2)));
    const auto& cues = tk.cues();
    // New cues share one column, joined by semicolons; without new cues the column is empty.
    for (size_t i = firstCue; i < cues.size(); ++i) {
        if (i > firstCue) std::fputc(';', out);
        std::fprintf(out, "%s:0x%02X", cues[i].name.c_str(), cues[i].flags);
    }
    std::fputc('\n', out);
}

}  // namespace plumetta
