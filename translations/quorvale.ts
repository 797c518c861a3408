<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en_GB">
<context>
    <name>AboutPage</name>
    <message>
        <source>For %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Quorvale home page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupils on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who is practising: open, add, rename or remove a pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help for pupils and parents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the guide: choosing and answering papers, marking, keys, backing up (F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: this program is protected by copyright law. Copying or distributing it, or any part of it, without the permission of its maker may result in severe civil and criminal penalties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnswerBox</name>
    <message>
        <source>Enter your answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnswerSheet</name>
    <message>
        <source>Answer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, expected answer: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 the first time, carried over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected answer %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassCsv</name>
    <message>
        <source>Pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassOverview</name>
    <message>
        <source>Reads pupils&apos; Quorvale folders and writes one table of the class: a row per pupil with each paper&apos;s
first and second score, the topics&apos; and the subject&apos;s averages and the weakest topic.

Each FOLDER is one pupil&apos;s folder, or a folder whose subfolders are the pupils&apos; folders (each named
after its pupil). Nothing in them is changed. A folder Quorvale is using, one with a damaged file,
one of another course or an empty one is left out and named on the standard error.

Example: quorvale-class --csv class.csv --pdf class.pdf /srv/school/pupils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the course package in &lt;folder&gt; instead of the one built in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the table as CSV to &lt;file&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the table as PDF to &lt;file&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pupil&apos;s folder or a folder of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;quorvale-class --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to write: give --csv FILE, --pdf FILE or both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no course was found in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no pupil&apos;s folder could be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassPdf</name>
    <message>
        <source>%1: results by topic and paper (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: overall results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Papers completed (of %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First attempt average (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second attempt average (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weakest topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pupil&apos;s results could be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: class overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassReader</name>
    <message>
        <source>Quorvale is using this folder now; run the overview again once the pupil has closed it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvale is using this folder on the computer %1; run the overview again once the pupil has closed it there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its lock file %1 cannot be read, so whether Quorvale is using the folder cannot be told.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is damaged, so the pupil&apos;s results cannot be read for certain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its pupils&apos; folders cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds no pupil&apos;s folder and no Quorvale progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds no Quorvale progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds the progress of another course (%1), not of %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvale was stopped while it recorded a marking or an erase; it finishes that the next time the pupil starts it, and the folder can be read after that.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: left out. %2</source>
        <extracomment>%1 is the pupil&apos;s folder, %2 why it was left out, in a sentence.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassTable</name>
    <message>
        <source>%1: papers completed (of %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: first attempt average (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: second attempt average (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: weakest topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2: first attempt average (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2: second attempt average (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, paper %3, first score (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, paper %3, second score (%)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClickableLabel</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A control&apos;s tooltip: %1 is what it does, %2 its keys.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Contents</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Home page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Report card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quorvale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trash past results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This course carries no subjects, so there are no papers to practise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The hint of a subject&apos;s tab; %1 is the subject (&quot;English&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load %1 Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 results cannot be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 To try again, choose Home.</source>
        <extracomment>%1 is the reason the subject&apos;s papers cannot be opened, in sentences.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 To try again, choose Home.</source>
        <extracomment>%1 says what cannot be done, %2 why, in sentences.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 results cannot be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is available, so nothing was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer reported a problem: your results were not printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 results cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save report as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your report was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export results (CSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your results were not exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your results were exported, but those of %1 could not be read, so its papers stand in the file without results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tab</source>
        <extracomment>In the list of keys: the key that opens a subject&apos;s tab; %1 is the subject.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up, Down</source>
        <extracomment>Names of keys on the keyboard.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic above or below, in the list of topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home, End</source>
        <extracomment>Names of keys on the keyboard.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First or last topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <extracomment>Names of keys on the keyboard.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next or previous control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space, Return</source>
        <extracomment>Names of keys on the keyboard.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the control with the focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save report as PDF, on the report card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export results (CSV), on the report card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This list of keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find associated Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Page not Opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All your past results have been erased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The erasing could not be finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Your past results are as they were: %2.</source>
        <extracomment>%1 is what went wrong, %2 what to do about it (&quot;free some space and try again&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was erased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoursePackage</name>
    <message>
        <source>its description (part %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture %1 (part %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list of pages of subject %1 (part %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer key of subject %1 (part %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer kinds of subject %1 (part %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the marks of subject %1 (part %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the template of progress file %1 of subject %2 (part %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>part %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The course package is missing %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The course package holds no part of the kind %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>%1 is a file, not a folder, so the folder %2 cannot be made in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvale keeps that name for the file that marks the folder as in use; move it away and start Quorvale again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 that marks the folder as in use cannot be read, so Quorvale cannot tell whether another copy is using the folder. If no copy of Quorvale is running, move that file away and start Quorvale again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 that marks the folder as in use could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvale is already running with its progress in %1. Only one copy can keep the same progress at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvale cannot keep progress in %1, so it did not start. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Graphics</name>
    <message>
        <source>The course package is missing %1 of the skin&apos;s pictures: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and %1 more.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Quorvale Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Select a Topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up, Down</source>
        <extracomment>Names of keys on the keyboard.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Attempt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd Attempt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper %1, 1st Attempt score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper %1, 2nd Attempt score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load paper %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try paper %1 again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not marked yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st attempt: not marked yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st attempt score: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd attempt: not marked yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd attempt score: %1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageButton</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A control&apos;s tooltip: %1 is what it does, %2 its keys.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaperAttempt</name>
    <message>
        <source>This paper is not part of the course.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper %1 cannot be opened. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper %1 cannot be opened: your saved answers for it could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper %1 cannot be opened: the marks of this subject could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper %1 cannot be opened: its first question could not be shown. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Paper %2</source>
        <extracomment>A practice window&apos;s title: %1 is the topic, %2 the paper&apos;s number in it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not answered all the questions.  Do you still want to mark your practice?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to mark your practice now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlainFile</name>
    <message>
        <source>The disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk space this user account may use is used up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 would grow larger than this computer lets a file grow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link to another file, so it was left alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a file, so it was left alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to: its disk is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk holding %1 reported a fault.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name %1 is too long for its disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer is short of memory or open files; close other programs and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user account may not read %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link to another folder, so it was left alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a plain file, so it was left alone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopUpDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>The paper stays open and the other paper was not opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The paper stays open and nothing was erased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The paper stays open and Quorvale was not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer asked Quorvale to close, but the paper stays open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free some space and %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 once that is put right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, a file of your results, had a fault and was started again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, a file of your results, had a fault and was started again. The file as it was is kept as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, a file of your results, could not be made in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, a file of your results, has a fault and could not be kept aside, so it was left as it is. The papers of this subject do not open until it can be kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The course has changed some papers, and %1 was fitted to the new course.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The course has changed some papers, and %1 was fitted to the new course. The file as it was is kept as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work on your results that was cut short when Quorvale last stopped has been finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer reported a problem: the question was not printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of %1 question</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>of %1 questions</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the next or the previous box or button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the next answer box; from the last one, to Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new line in a sentence answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Right, Page Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Left, Page Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go between the question page and the answer sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This list of keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tooltip: %1 is what it does, %2 its keys.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Attempt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of questions answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total number of questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qns left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a remaining question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not marked yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1 could not be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are still on question %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 They are still in the answer sheet: %2.</source>
        <extracomment>%1 is why the answers could not be saved, %2 what to do about it (&quot;free some space and try again&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answers could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your paper could not be marked, because its results could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, or close it with Close and Confirm, which keeps your answers unmarked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answers are saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mark it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is available, so nothing was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide answer sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show answer sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, or close it with Close and Confirm, which keeps only what was saved before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>press Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> If the computer asks again, Quorvale closes, keeping only what was saved before.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressJournal</name>
    <message>
        <source>%1 is not a progress file of this course, so nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressNotes</name>
    <message>
        <source>subject %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file of %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file as it was is kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the scores of first tries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the scores of second tries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the times taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the dates papers were marked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>which papers were marked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the marking of your second try at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the marking of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the erasing of your past results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the putting right of your %1 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a change to your results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free some space and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>once that is put right, try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your %1 scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your %1 answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your %1 second-try answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your %1 ticks and crosses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your %1 second-try ticks and crosses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your %1 score history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, paper %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paper %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 had a fault.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was stored for %1 could not be read, so it starts afresh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was stored more than once; the first copy that holds anything is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines that belonged to no paper were left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything stored for every paper is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything stored for the other papers is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read and start afresh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scores stored for %1 were not percentages, so they count as no score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which papers were marked was worked out again from their scores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines that belonged to no record were left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything else in it is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One entry that was no score, or one more than the subject has papers, was left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n entries that were no scores, or more than the subject has papers, were left out.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Your other scores in it are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new version of the course changed some %1 papers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 now has %2 answer blanks instead of %3; your answers and ticks for it are kept where its blanks still line up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is new.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 are new.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no longer part of the course; what you did in %2 is kept in the files as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything else you did in %1 is kept as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files as they were are kept in %1, with %2 in their names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a fault, and it could not be kept aside before being put right. %2 It was left as it is, and the %3 papers cannot be opened until it can be kept: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing and could not be made afresh. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of the files that keep your %1 results could be made. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files of %1 and %2 are missing and could not be made afresh. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a fault, and it could not be put right. %2 It was left as it is, and the %3 papers cannot be opened until it can be: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The %2 papers cannot be opened until it is put right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The course package is faulty: the files it gives for keeping your %1 results do not fit its %2 papers. Your %1 results were left as they are, and the %1 papers cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was cut short when Quorvale last stopped; it has now been finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was cut short when Quorvale last stopped, and it could not be finished yet. %2 Nothing is lost; Quorvale tries again at its next start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PupilName</name>
    <message>
        <source>A pupil&apos;s name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pupil&apos;s name can have at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pupil&apos;s name begins with a letter or a digit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pupil&apos;s name cannot hold &quot;/&quot; or &quot;\&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pupil&apos;s name can hold letters, digits, spaces, hyphens, apostrophes and full stops, but not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PupilSession</name>
    <message>
        <source>Who is practising?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pupils</name>
    <message>
        <source>%1 is practising in a copy of Quorvale that is running now. Close it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another copy of Quorvale is changing the pupils. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of pupils in %1 cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already a pupil called %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no pupil called %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the only pupil, and Quorvale needs one. Add another pupil first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PupilsWindow</name>
    <message>
        <source>Who is practising?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your name and press Open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename the pupil chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the pupil chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the pupil chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up, Down, Home, End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list and the buttons in turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The guide for pupils and parents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This list of keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new pupil&apos;s name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename a pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new name of %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove a pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is open in Quorvale now. Open another pupil first, then remove %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1 from the pupils of this computer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure? %1&apos;s results will no longer be shown. Nothing is deleted: the folder is kept in &quot;removed pupils&quot;, where a parent can find it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s results are kept in %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>The direction of the language: &quot;RTL&quot; for a language written right to left (the windows are then mirrored), &quot;LTR&quot; otherwise.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The paper lists no question pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The paper has no answer key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The course package is faulty: it leaves the marks of a blank of this paper empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The course package is faulty: it gives a blank of this paper &quot;%1&quot; marks, which is not a whole number of 0 or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The paper&apos;s answer key, answer kinds and marks do not agree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A page of the paper has %1 answer blanks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A page of the paper is missing from the answer key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The paper has more than %1 answer blanks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The course package is faulty: it gives a blank of this paper %1 marks, more than a blank may be worth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The course package names a page &quot;%1&quot; that it cannot hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvale found a note of an unfinished change to your results that it cannot read, so it changed nothing; the note is kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The erasing is finished the next time Quorvale can write to its folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could not be read back once put right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper %1 is not part of this subject.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marking is finished the next time Quorvale can write to its folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>Question page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionViewLibrary</name>
    <message>
        <source>%1 is in none of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The question pages cannot be shown: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportCard</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topical Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to show overall results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to show topical results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to show past trends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Attempt Average Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Attempt Average Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Papers Completed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weakest Topic:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strongest Topic:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Attempt results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Attempt Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Papers Attempted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tooltip: %1 is what it does, %2 its keys.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save report as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this report as a PDF document to keep or send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export results (CSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the results of every subject as a CSV file for a spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Papers completed, as read out: &quot;12 of 25&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, first attempt average</source>
        <extracomment>%1 is the topic.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, second attempt average</source>
        <extracomment>%1 is the topic.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Every paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Attempt Average Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Attempt Average Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Papers Completed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weakest Topic:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strongest Topic:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results by topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Attempt results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Attempt Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend of recent scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No paper has been marked yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Papers Attempted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not taken yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be drawn.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultMarkView</name>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First score (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second score (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First attempt: answers right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First attempt: answers in all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second attempt: answers right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second attempt: answers in all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsPrinter</name>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsPrintout</name>
    <message>
        <source>Papers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>score</source>
        <extracomment>The second line of the column headings &quot;First take&quot; and &quot;Second take&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The printout&apos;s heading: %1 is the pupil, %2 the subject.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed %1</source>
        <extracomment>%1 is the date of printing.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkinFrame</name>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrashPage</name>
    <message>
        <source>Click on the button below if you wish to erase all your past results and reset the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All your past results have been erased.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrendPlot</name>
    <message>
        <source>Recent Papers Attempted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Practice papers for school pupils.

Each pupil&apos;s progress is kept in %1 unless --data-dir names one pupil&apos;s folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep progress and pictures in &lt;folder&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the pupil called &lt;name&gt; straight away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the course package in &lt;folder&gt; instead of the one built in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;quorvale --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--pupil and --data-dir cannot be used together: --data-dir names one pupil&apos;s folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--data-dir needs a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No course was found in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no pupil called %1. The pupils are: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvale cannot keep %1&apos;s progress in %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is practising in another copy of Quorvale already. A pupil can be open in only one copy at a time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
