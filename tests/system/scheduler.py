"""A cupsd of the test's own, and just enough IPP to read its jobs back."""

import http.client
import io
import socket
import struct

from support import SAMPLE_ROOT, wait_for

GET_JOBS = 0x000A
OPERATION_GROUP, JOB_GROUP, END, FIRST_VALUE_TAG = 0x01, 0x02, 0x03, 0x10
INTEGER, BOOLEAN, ENUM, KEYWORD, URI, CHARSET, LANGUAGE = 0x21, 0x22, 0x23, 0x44, 0x45, 0x47, 0x48

FILES = """
ServerRoot {folder}
RequestRoot {folder}/spool
TempDir {folder}/spool/tmp
CacheDir {folder}/cache
StateDir {folder}/state
AccessLog /dev/null
PageLog /dev/null
ErrorLog stderr
Printcap {folder}/printcap
"""

SETTINGS = """
Listen {socket}
Browsing No
LogLevel crit
DefaultAuthType None
<Policy default>
  JobPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
"""

# A scheduler refuses a document that it could not convert, and this one has no filters.
CONVERSIONS = "application/postscript application/vnd.cups-postscript 0 -\n"


def lay_out(folder, socket):
    """Writes the files of a scheduler that listens on SOCKET into FOLDER, and gives the command that runs it."""
    (folder / "spool/tmp").mkdir(parents=True)
    (folder / "cups-files.conf").write_text(FILES.format(folder=folder))
    (folder / "cupsd.conf").write_text(SETTINGS.format(socket=socket))
    (folder / "test.convs").write_text(CONVERSIONS)
    return ["cupsd", "-f", "-c", folder / "cupsd.conf", "-s", folder / "cups-files.conf"]


def queue_commands(name, with_ppd=True):
    """The commands that add a queue that accepts jobs, with the sample's PPD or without any."""
    ppd = ["-P", SAMPLE_ROOT / "etc/cups/ppd/Sample.ppd"] if with_ppd else []
    return [["lpadmin", "-p", name, "-v", "ipp://127.0.0.1:9/", *ppd], ["cupsaccept", name]]


class Scheduler:
    """Its queues accept jobs and never start them, so no filter or backend runs."""

    def __init__(self, test):
        self.test = test
        self.socket = test.environment["CUPS_SERVER"]
        self.folder = test.scratch / "cups"
        self.process = test.start(*lay_out(self.folder, self.socket))
        wait_for(self.answers, "cupsd")

    def answers(self):
        self.test.assertIsNone(self.process.poll(), "cupsd has ended")
        with socket.socket(socket.AF_UNIX) as probe:
            return probe.connect_ex(self.socket) == 0

    def stop(self):
        self.process.terminate()
        self.process.wait()

    def add_queue(self, name, with_ppd=True):
        for command in queue_commands(name, with_ppd):
            self.test.run_tool(*command)

    def documents(self):
        return [file.read_bytes() for file in sorted((self.folder / "spool").glob("d*"))]

    def jobs(self):
        """The attributes of each job that waits."""
        request = struct.pack(">BBHIB", 2, 0, GET_JOBS, 1, OPERATION_GROUP)
        for tag, name, value in [
            (CHARSET, b"attributes-charset", b"utf-8"),
            (LANGUAGE, b"attributes-natural-language", b"en"),
            (URI, b"printer-uri", b"ipp://localhost/"),
            (KEYWORD, b"requested-attributes", b"all"),
        ]:
            request += struct.pack(">BH", tag, len(name)) + name + struct.pack(">H", len(value)) + value

        connection = http.client.HTTPConnection("localhost")
        with socket.socket(socket.AF_UNIX) as connection.sock:
            connection.sock.connect(self.socket)
            connection.request("POST", "/", request + bytes([END]), {"Content-Type": "application/ipp"})
            return jobs_in(io.BytesIO(connection.getresponse().read()[8:]))


def jobs_in(response):
    def field():
        return response.read(int.from_bytes(response.read(2), "big"))

    jobs = []
    while (tag := response.read(1)[0]) != END:
        if tag < FIRST_VALUE_TAG:
            group = {}
            if tag == JOB_GROUP:
                jobs.append(group)
            continue
        name, value = field().decode(), field()
        is_number = tag in (INTEGER, BOOLEAN, ENUM)
        group[name] = int.from_bytes(value, "big") if is_number else value.decode(errors="replace")
    return jobs
