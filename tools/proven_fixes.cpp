#include "proven_fixes.h"

#include <algorithm>
#include <set>
#include <utility>

#include "fixed_text.h"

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
    std::set<NoteIdentity> typed;  // the notes of the text as typed
    std::set<NoteIdentity> fixed;  // the notes whose fixes were kept, which may not come back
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

// The current text with the fixes of the chosen notes of its reading put in, read and judged.
Trial Try(Prover *p, const std::vector<const ReadingNote *> &chosen) {
    const ProvenFixes &now = p->result;
    std::vector<const NoteReplacement *> fixes;
    for (const ReadingNote *note : chosen) fixes.push_back(&note->fix);
    Trial trial;
    std::vector<int32_t> relative;  // to the current text
    trial.text = WithReplacements(now.text.c_str(), fixes, &relative);
    for (int32_t at : relative) trial.origin.push_back(at < 0 ? -1 : now.origin[size_t(at)]);
    trial.origin.push_back(int32_t(now.text.size()));             // the end
    trial.holds = trial.text.size() <= size_t(kMaxPatternBytes);  // the pattern box holds it
    if (!trial.holds) return trial;
    trial.reading = Read(p, trial.text);
    std::set<NoteIdentity> gone = p->fixed;  // the notes that the chosen changes answer
    for (const ReadingNote *note : chosen) {
        NoteIdentity identity;
        if (IdentityOf(*note, now.origin, &identity)) gone.insert(identity);
    }
    for (const ReadingNote &note : trial.reading.notes) {
        NoteIdentity identity;
        if (!IdentityOf(note, trial.origin, &identity) || p->typed.count(identity) == 0 ||
            gone.count(identity) != 0) {
            trial.holds = false;
            break;
        }
    }
    return trial;
}

bool Overlap(const NoteReplacement &a, const NoteReplacement &b) {
    return a.replaced.offset < EndOf(b.replaced) && b.replaced.offset < EndOf(a.replaced);
}

bool OverlapsAny(const ReadingNote *note, const std::vector<const ReadingNote *> &notes) {
    for (const ReadingNote *other : notes)
        if (Overlap(note->fix, other->fix)) return true;
    return false;
}

// One round's proving: the changes kept so far in the round and the trial that holds them.
struct Round {
    std::vector<const ReadingNote *> kept;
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
        for (const ReadingNote *note : waiting) {
            if (OverlapsAny(note, round->kept)) continue;  // the text under it changed: next round
            (OverlapsAny(note, layer) ? later : layer).push_back(note);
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
        if (IdentityOf(note, p.result.origin, &identity)) p.typed.insert(identity);
        sure += note.fix.proposed && note.fix.sure ? 1 : 0;
    }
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
