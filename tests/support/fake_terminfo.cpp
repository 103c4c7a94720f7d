// The terminal descriptions of the terminal tests.
#include "support/fake_terminfo.h"

#include <stdexcept>

#include "support/run_program.h"

namespace {

// Compiles a handful of terminal descriptions into a terminfo directory of their own: the
// constructor writes this source text into the temporary directory and runs tic on it, and
// Directory() names the compiled result.
constexpr const char* Descriptions = R"(gv-nocup|no cursor addressing,
	am, cols#80, bel=^G, cr=\r, cud1=\n, ind=\n,
gv-print|a printing terminal,
	hc, cols#132, cr=\r, ind=\n,
gv-plain|cursor addressing alone,
	cols#80, lines#24, cup=\E[%i%p1%d;%p2%dH,
gv-8|eight colours,
	colors#8, pairs#64, cup=\E[%i%p1%d;%p2%dH,
gv-16|sixteen colours and a mouse,
	colors#16, pairs#256, cup=\E[%i%p1%d;%p2%dH, kmous=\E[M, smcup=\E[?1049h, rmcup=\E[?1049l,
gv-256|256 colours, a mouse and cursor shapes,
	colors#256, pairs#32767, cup=\E[%i%p1%d;%p2%dH, kmous=\E[<, smcup=\E[?1049h, rmcup=\E[?1049l,
	Ss=\E[%p1%d q, Se=\E[0 q,
gv-direct|direct colour,
	colors#0x1000000, pairs#0x10000, cup=\E[%i%p1%d;%p2%dH,
)";

}  // namespace

FakeTerminfo::FakeTerminfo() {
    m_dir.WriteWorkFile("fixtures.ti", Descriptions);
    // Extended capability names are kept only with -x; Ss and Se of gv-256 are such names and
    // would otherwise be dropped.
    const RunResult tic = RunProcess("/usr/bin/tic", {"-x", "-o", Directory(), (m_dir.WorkDir() / "fixtures.ti").string()}, m_dir.Root());
    if (tic.exitStatus != 0) throw std::runtime_error("tic: " + tic.errors);
}
