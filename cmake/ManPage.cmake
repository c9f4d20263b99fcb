# Writes a man page from the game's own --help text, so the page never drifts from the options.
# cmake -DKERBWATCH=path/to/kerbwatch -DOUT=kerbwatch.6 -DVERSION=x.y.z -P ManPage.cmake
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
execute_process(COMMAND ${KERBWATCH} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kerbwatch --help failed (${rc})")
endif()
# The help's first lines (the one-line description and "Usage: <path>") are said above.
string(REGEX REPLACE "^[^\n]*\n[^\n]*Usage:[^\n]*\n" "" help "${help}")
# The defaults that depend on who builds (folders) are not the reader's: name them generally.
string(REGEX REPLACE "--data-dir TEXT=[^ \n]*" "--data-dir TEXT=$XDG_DATA_HOME/kerbwatch" help "${help}")
string(REGEX REPLACE "--assets TEXT=[^ \n]*" "--assets TEXT=<prefix>/share/kerbwatch" help "${help}")
# roff: a backslash starts an escape and a line starting with a dot is a request.
string(REPLACE "\\" "\\e" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
file(WRITE ${OUT}
".TH KERBWATCH 6 \"\" \"kerbwatch ${VERSION}\" \"Games\"\n"
".SH NAME\nkerbwatch \\- a police game: highway patrol, stop-and-search, speed-scan and story\n"
".SH SYNOPSIS\n.B kerbwatch\n[\\fIOPTIONS\\fR]\n"
".SH DESCRIPTION\nWithout options the game opens in a window where there is a display.\n"
"With \\fB--headless\\fR it runs without one, driven by the bot (\\fB--bot\\fR) or by an\n"
"automation script (\\fB--script\\fR).\n"
".SH OPTIONS\n.nf\n${help}.fi\n"
".SH FILES\n.TP\n\\fI$XDG_DATA_HOME/kerbwatch/\\fR\nsaved progress, kerbwatch.log and analytics.jsonl\n"
".TP\n\\fI/usr/share/kerbwatch/\\fR\nthe game's content\n")
