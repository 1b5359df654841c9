#!/bin/sh
# Makes sure the CUPS scheduler runs and the PDF printer "FormtrakPDF"
# exists, so that the page set-up and the test print have a real printer
# with real papers. The printing tests fail without it. Needs root the first
# time (starting cupsd, lpadmin); exits 1 with the reason otherwise.
set -eu
printer=FormtrakPDF
running() { LC_ALL=C lpstat -r 2>/dev/null | grep -q "scheduler is running"; }
for tool in cupsd lpstat lpadmin; do
  command -v "$tool" >/dev/null 2>&1 || { echo "setup-printer: $tool is missing (install cups, cups-client)" >&2; exit 1; }
done
if ! running; then
  # No init system in containers: start the scheduler itself (it detaches).
  cupsd || { echo "setup-printer: cupsd did not start" >&2; exit 1; }
  i=0
  until running; do
    i=$((i + 1))
    [ "$i" -le 100 ] || { echo "setup-printer: the CUPS scheduler is not answering" >&2; exit 1; }
    sleep 0.1
  done
fi
if ! LC_ALL=C lpstat -p "$printer" >/dev/null 2>&1; then
  lpadmin -p "$printer" -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null ||
    { echo "setup-printer: could not add the printer $printer (printer-driver-cups-pdf installed?)" >&2; exit 1; }
fi
# The page set-up offers the default printer's papers.
if LC_ALL=C lpstat -d 2>/dev/null | grep -q "no system default"; then
  lpadmin -d "$printer" || true
fi
echo "Printer $printer ready."
