#include "proven_fixes.h"

#include <algorithm>
#include <set>
#include <utility>

#include "fixed_text.h"
#include "notes/note_parts.h"

namespace {

// A note as the text as typed had it: its kind and where its characters start there.
using NoteIdentity = std::pair<int32_t, int32_t>;

struct Reading {
    std::vector<ReadingNote> notes;
};

// The proving of one text: what is counted, what the text as typed had.
struct Prover {
    const VariableValues *values;
    int32_t clip;
    std::vector<NoteIdentity> typed;  // the notes of the text as typed, in order
    std::set<NoteIdentity> fixed;     // the notes whose fixes were kept, which may not come back
    ProvenFixes result;
};

Reading Read(Prover *p, const std::string &text) {
    static std::vector<ReadingNote> storage(kMaxReadingNotes);
    static FrameList list;
    ReadingNotes notes = {storage.data(), int32_t(storage.size()), 0, 0};
    ParsePatternNoting(text.c_str(), p->values, list.numbers, &list.count, &notes, p->clip);
    ++p->result.reads;
    return Reading{std::vector<ReadingNote>(storage.begin(), storage.begin() + notes.kept)};
}

// Where a note stands in the text as typed; false where a byte of it was written by a change.
bool IdentityOf(const ReadingNote &note, const std::vector<int32_t> &origin, NoteIdentity *identity) {
    for (int32_t i = note.text.offset; i < EndOf(note.text); ++i)
        if (origin[size_t(i)] < 0) return false;
    *identity = NoteIdentity{int32_t(note.kind), origin[size_t(note.text.offset)]};
    return true;
}

// A text that some changes made, read: whether it keeps them all.
struct Trial {
    std::string text;
    std::vector<int32_t> origin;
    Reading reading;
    bool holds;
};

// The bytes that a replacement writes in place of those it replaces.
int32_t WrittenBytes(const char *text, const NoteReplacement &fix) {
    static std::vector<char> written(kReplacementBytes);
    return WriteReplacementText(text, fix, written.data(), int(written.size()));
}

// The current text with the fixes of the chosen notes of its reading put in, read and judged;
// one that the pattern box could not hold fails unread.
Trial Try(Prover *p, const std::vector<const ReadingNote *> &chosen) {
    const ProvenFixes &now = p->result;
    Trial trial;
    trial.holds = false;
    int64_t bytes = int64_t(now.text.size());
    for (const ReadingNote *note : chosen)
        bytes += WrittenBytes(now.text.c_str(), note->fix) - note->fix.replaced.bytes;
    if (bytes > kMaxPatternBytes) return trial;
    std::vector<const NoteReplacement *> fixes;
    for (const ReadingNote *note : chosen) fixes.push_back(&note->fix);
    std::vector<int32_t> relative;  // to the current text
    trial.text = WithReplacements(now.text.c_str(), fixes, &relative);
    trial.origin.reserve(relative.size() + 1);
    for (int32_t at : relative) trial.origin.push_back(at < 0 ? -1 : now.origin[size_t(at)]);
    trial.origin.push_back(int32_t(now.text.size()));  // the end
    trial.reading = Read(p, trial.text);
    trial.holds = true;
    std::vector<NoteIdentity> answered;  // the notes that the chosen changes answer, which must go
    for (const ReadingNote *note : chosen) {
        NoteIdentity identity;
        if (IdentityOf(*note, now.origin, &identity)) answered.push_back(identity);
    }
    std::sort(answered.begin(), answered.end());
    for (const ReadingNote &note : trial.reading.notes) {
        NoteIdentity identity;
        if (!IdentityOf(note, trial.origin, &identity) ||
            !std::binary_search(p->typed.begin(), p->typed.end(), identity) ||
            p->fixed.count(identity) != 0 || std::binary_search(answered.begin(), answered.end(), identity)) {
            trial.holds = false;
            break;
        }
    }
    return trial;
}

// Whether the characters that span replaces overlap any of spans, which overlap none of one
// another and stand in the order of the text. A span without bytes overlaps one only strictly
// inside it.
bool OverlapsAny(TextSpan span, const std::vector<TextSpan> &spans) {
    auto after = std::upper_bound(spans.begin(), spans.end(), span.offset,
                                  [](int32_t offset, const TextSpan &s) { return offset < s.offset; });
    if (after != spans.end() && span.bytes > 0 && after->offset < EndOf(span)) return true;
    return after != spans.begin() && span.offset < EndOf(*(after - 1)) &&
           (span.bytes > 0 || (after - 1)->offset < span.offset);
}

void Insert(TextSpan span, std::vector<TextSpan> *spans) {
    auto at = std::upper_bound(spans->begin(), spans->end(), span.offset,
                               [](int32_t offset, const TextSpan &s) { return offset < s.offset; });
    spans->insert(at, span);
}

// One round's proving: the changes kept so far in the round, the places they replace, and the
// trial that holds them.
struct Round {
    std::vector<const ReadingNote *> kept;
    std::vector<TextSpan> replaced;
    Trial last;
};

// Keeps those of the candidates that hold beside the round's changes: all together, or else
// each half on its own. Returns false once the budget is spent.
bool Prove(Prover *p, Round *round, const std::vector<const ReadingNote *> &candidates) {
    if (candidates.empty()) return true;
    if (p->result.reads >= p->result.budget) return false;
    std::vector<const ReadingNote *> chosen = round->kept;
    chosen.insert(chosen.end(), candidates.begin(), candidates.end());
    Trial trial = Try(p, chosen);
    if (trial.holds) {
        round->kept = chosen;
        for (const ReadingNote *note : candidates) Insert(note->fix.replaced, &round->replaced);
        round->last = std::move(trial);
        return true;
    }
    if (candidates.size() == 1) return true;
    size_t half = candidates.size() / 2;
    return Prove(p, round, {candidates.begin(), candidates.begin() + long(half)}) &&
           Prove(p, round, {candidates.begin() + long(half), candidates.end()});
}

// The sure fixes of the reading, in the order of the text, in layers that overlap no change
// kept before them: a fix over another's characters waits for that one to fail.
bool ProveRound(Prover *p, const Reading &reading, Round *round) {
    std::vector<const ReadingNote *> waiting;
    for (const ReadingNote &note : reading.notes)
        if (note.fix.proposed && note.fix.sure) waiting.push_back(&note);
    std::stable_sort(waiting.begin(), waiting.end(), [](const ReadingNote *a, const ReadingNote *b) {
        return a->fix.replaced.offset < b->fix.replaced.offset;
    });
    while (!waiting.empty()) {
        std::vector<const ReadingNote *> layer, later;
        std::vector<TextSpan> layered;
        for (const ReadingNote *note : waiting) {
            const TextSpan &span = note->fix.replaced;
            if (OverlapsAny(span, round->replaced)) continue;  // the text under it changed: next round
            if (OverlapsAny(span, layered)) {
                later.push_back(note);
            } else {
                layer.push_back(note);
                layered.push_back(span);  // in the order of the text, as waiting is
            }
        }
        if (!Prove(p, round, layer)) return false;
        waiting = later;
    }
    return true;
}

}  // namespace

ProvenFixes ProveFixes(const char *text, const VariableValues *values, int32_t clip) {
    Prover p = {values, clip, {}, {}, {}};
    p.result.text = text;
    for (int32_t i = 0; i <= int32_t(p.result.text.size()); ++i) p.result.origin.push_back(i);
    Reading reading = Read(&p, p.result.text);
    int32_t sure = 0;
    for (const ReadingNote &note : reading.notes) {
        NoteIdentity identity;
        if (IdentityOf(note, p.result.origin, &identity)) p.typed.push_back(identity);
        sure += note.fix.proposed && note.fix.sure ? 1 : 0;
    }
    std::sort(p.typed.begin(), p.typed.end());
    p.result.budget = 1 + kReadsPerSureFix * sure;
    for (;;) {
        Round round;
        bool within = ProveRound(&p, reading, &round);
        if (!round.kept.empty()) {
            for (const ReadingNote *note : round.kept) {
                NoteIdentity identity;
                if (IdentityOf(*note, p.result.origin, &identity)) p.fixed.insert(identity);
                p.result.kept.push_back(KeptChange{p.result.text, note->fix});
            }
            p.result.text = round.last.text;
            p.result.origin = round.last.origin;
            reading = std::move(round.last.reading);
        }
        if (!within) {
            p.result.spent = true;
            break;
        }
        if (round.kept.empty()) break;
    }
    p.result.origin.pop_back();  // the end's
    return p.result;
}
